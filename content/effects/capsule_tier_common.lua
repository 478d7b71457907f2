-- Where a capsule of the common tier opens: 8 little stars burst out and its fanfare plays.
return (require "capsule_machine").tierEffect {
  sparkles = 8, color = "FFFFFF", rays = false, fanfare = "sounds/feedback/fanfare_common",
}
