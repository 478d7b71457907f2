-- The log truck: the truck tuning on six wheels, with a loader crane behind its cab that its crane dashboard works.
return (require "fleet").logTruck()
