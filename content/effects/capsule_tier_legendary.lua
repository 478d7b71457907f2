-- Where a capsule of the legendary tier opens: 30 little stars burst out, rays turn behind it and its fanfare plays.
return (require "capsule_machine").tierEffect {
  sparkles = 30, color = "FF7FB0", rays = true, fanfare = "sounds/feedback/fanfare_legendary",
}
