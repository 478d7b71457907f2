-- The truck crane: a boom of four telescoping sections on a turntable, a hook on a rope and four outriggers.
return (require "fleet").carCrane()
