-- The bulldozer: tracks, blade and the trucks' dashboard.
return (require "fleet").bulldozer()
