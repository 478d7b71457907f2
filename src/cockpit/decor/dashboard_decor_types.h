// The vocabulary of cockpit decorations: the categories a dashboard has places for, and every decoration kind.
// Kinds are saved and sent as their numbers, grouped by family in blocks of 100; which category lists which kind is
// the catalogue's business, not the numbers'.
#pragma once

#include <cstdint>

#include "engine/content/named_enum.h"

namespace DashboardDecorSystem {

// Defines two sets of named numbers, one for the places on a dashboard and one for the decorations
// that go there. Each number is written out instead of counted up, so inserting or reordering
// names shifts no existing value. Zero is `None` in both sets, which lets a zero-initialised value
// mean no place or no decoration. A kind's number does not give its category: `ShifterMetal` is
// 101, and 101 / 100 is 1, which is the number of `SteeringWheel`, while `Shifter` is 2.
NAMED_ENUM(DashboardDecorCategory, None = 0, SteeringWheel = 1, Shifter = 2, Board = 3, BoardItems = 4, Stickers = 5,
           WindowUp = 6, WindowLeft = 7, WindowRight = 8);

// A new kind needs a number that no other kind has, and changing a number already in use would
// change what existing saves mean. The numbers have gaps: 106 is missing between
// `ShifterChristmas` and `ShifterBeach`, 507 to 510 are free, and nothing lies in the 400s or
// 600s. A loop from the lowest to the highest number therefore meets values without a name. The
// wheel covers, 1 to 22, share their block with `None`, so a range test for them has to start at
// 1, not 0.
NAMED_ENUM(DashboardDecorationType, None = 0,
           // steering-wheel covers
           SteeringWheelMetal = 1, SteeringWheelKatana = 2, SteeringWheelLeopard = 3, SteeringWheelChristmas = 4,
           SteeringWheelBeach = 5, SteeringWheelPirate = 6, SteeringWheelMetalHeart = 7, SteeringWheelOrangeSoft = 8,
           SteeringWheelBlueSoft = 9, SteeringWheelWhiteSoft = 10, SteeringWheelYellowSoft = 11,
           SteeringWheelSport = 12, SteeringMonsterBlue = 13, SteeringMonsterPink = 14, SteeringCatPink = 15,
           SteeringCatWhite = 16, SteeringWheelSport2 = 17, SteeringWheelRetro = 18, SteeringWheelDiamond = 19,
           SteeringWheelBone = 20, SteeringWheelPentagram = 21, SteeringWheelElectric = 22,
           // gear-lever knobs
           ShifterMetal = 101, ShifterKatana = 102, ShifterRose = 103, ShifterSnake = 104, ShifterChristmas = 105,
           ShifterBeach = 107, ShifterPirate = 108, ShifterSoftOrange = 109, ShifterSoftBlue = 110,
           ShifterSoftWhite = 111, ShifterSoftYellow = 112, ShifterBilliardBall = 113, ShifterDiamond = 114,
           ShifterSkull = 115, ShifterArm = 116, ShifterArmsWithSphere = 117,
           // things standing on the board
           CoffeeCup = 201, KanashiiPanda = 202, LuckyCat = 203, BurgerOnPlate = 204, Pig = 205, Cacti = 206,
           Shiba = 207, Amanita = 208, Candy = 209, ChristmasCup = 210, DuckPolice = 211, DuckEngineer = 212,
           DuckHelmet = 213, NewYearBall = 214, ChristmasTree = 215, MotorcycleRed = 216, MotorcycleGreen = 217,
           MotorcycleBlue = 218, PlantButterFly = 219, PlantLadyBug = 220, Sled = 221, ToriiGates = 222, Sushi = 223,
           BeachBall = 224, BeachCocktail = 225, PirateHat = 226, PirateShip = 227, CircusBall = 228, Clown = 229,
           Radio = 230, Watch = 231, Alarm = 232, Rabbit = 233, Pot = 234, Coffin = 235, Bat = 236, Pumpkin = 237,
           Flask = 238, Zombi = 239,
           // flags
           FlagUSA = 301, FlagGermany = 302, FlagFrance = 303, FlagSpain = 304, FlagPoland = 305, FlagDenmark = 306,
           FlagEngland = 307, FlagItaly = 308, FlagGreece = 309, FlagThailand = 310, FlagFinland = 311, FlagJapan = 312,
           FlagSweden = 313, FlagNetherlands = 314,
           // charms hanging at the windows
           HangingBeads = 501, HangingMonkey = 502, HangingDuck = 503, HangingTree = 504, HangingMistletoe = 505,
           HangingSnowman = 506, HangingDinoPurple = 511, HangingDinoGreen = 512, HangingDeerBrown = 513,
           HangingDeerGreen = 514, HangingDeerBlue = 515, HangingLantern = 516, HangingFlipFlops = 517,
           HangingPirateParrot = 518, HangingClownShoes = 519, HangingItemDiskoBall = 520, HangingDiceWhite = 521,
           HangingDicePink = 522, HangingDiceRed = 523, HangingDicePurple = 524, HangingDiceOrange = 525,
           HangingDiceBlack = 526, HangingSkeleton = 527, HangingPentagram = 528, HangingSpider = 529,
           HangingFrankenstein = 530,
           // stickers
           StickerUSA1 = 701, StickerUSA2 = 702, StickerUSA3 = 703, StickerJapan = 711, StickerTarota = 712,
           StickerZero1 = 713, StickerGear = 714, StickerFire = 715, StickerBlueHand = 716, StickerZero2 = 717,
           StickerRockHand = 718, StickerCactus = 719, StickerBeastSkull = 720, StickerSkullNBones = 721,
           StickerRoute66 = 766, StickerSnowman = 767, StickerSanta = 768, StickerSock = 769, StickerCookie = 770,
           StickerFlamingos = 771, StickerIceCream = 772, StickerSurfboard = 773, StickerSaber = 774,
           StickerFlagPirate = 775);

}  // namespace DashboardDecorSystem
