-- Gears to pick up on every other level from the second on; the machine may open for free after those levels.
return CollectableController {
  useCollectableItem = true, skippedLevel = 1, levelCountUsingCollectables = 1, levelCountNonUsingCollectables = 1,
}
