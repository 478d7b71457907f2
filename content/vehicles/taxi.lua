-- The taxi: a car with a lit roof sign that "switch_lights" switches, which carries people between stops, hidden
-- on its rear seats.
return (require "fleet").taxi()
