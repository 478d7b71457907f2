-- The info panel of a currency reward: its tier on a coloured band and its name below.
return (require "capsule_machine").panel()
