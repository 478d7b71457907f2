-- The city bus: a long bus whose two doors open at each stop; people board at the front and leave at the rear.
return (require "fleet").cityBus()
