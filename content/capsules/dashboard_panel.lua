-- The info panel of a cockpit decoration reward: its tier on a coloured band and what kind of decoration it is.
return (require "capsule_machine").panel { decoration = true }
