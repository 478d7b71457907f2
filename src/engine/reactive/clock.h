// Which clock code waits on: scaled time follows the world's time scale, unscaled time does not.
#pragma once

enum class Clock { Scaled, Unscaled };
