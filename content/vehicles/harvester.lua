-- The combine harvester with its grain tank: big drive wheels, the header before its cab and the reel over it.
return (require "fleet").harvester()
