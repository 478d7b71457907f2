-- The cart train: a small red tractor pulling three open yellow carts, which couple themselves as the level starts.
return (require "fleet").cartTrain()
