-- The fade on its own, as the main scene has it.
return (require "fade")()
