-- The school bus: a yellow bus whose one door folds open at each stop; the children get on and off there.
return (require "fleet").schoolBus()
