-- Where a capsule of the epic tier opens: 20 little stars burst out, rays turn behind it and its fanfare plays.
return (require "capsule_machine").tierEffect {
  sparkles = 20, color = "FFC72E", rays = true, fanfare = "sounds/feedback/fanfare_epic",
}
