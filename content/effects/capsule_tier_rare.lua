-- Where a capsule of the rare tier opens: 14 little stars burst out and its fanfare plays.
return (require "capsule_machine").tierEffect {
  sparkles = 14, color = "B49BF5", rays = false, fanfare = "sounds/feedback/fanfare_rare",
}
