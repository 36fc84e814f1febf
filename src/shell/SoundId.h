/*
 * Gives sounds and music compile-time numbers, running from 2 to 45 without gaps, so callers such
 * as the message popup pass a name instead of a bare number to SoundSystem. The numbers are keys
 * into the sound table, so the two must change together. The array at the end repeats every
 * constant so that a check can walk them; a new id has to be added there too.
 */
#pragma once
// The ids of the sound table (T_Sound), one name each, after the clip it plays.
// Click, Open and Close are the interface's own: every button, every popup.
namespace lp {

// Static constexpr members are implicitly inline since C++17, so many sources can include this
// header without a separate definition of All.
struct SoundId {
  static constexpr int MachineStart = 2;
  static constexpr int OvenDoor = 3;
  static constexpr int OvenHumLoop = 4;
  static constexpr int PeelPick = 5;
  static constexpr int GrateShred = 6;
  static constexpr int EggCrack = 7;
  static constexpr int BlenderLoop = 8;
  static constexpr int StirLiquidLoop = 9;
  static constexpr int StoveSwitch = 10;
  static constexpr int SizzleHit = 11;
  static constexpr int FrySizzleLoop = 12;
  static constexpr int ShakeGrains = 13;
  static constexpr int PourLiquid = 14;
  static constexpr int StarSparkle = 15;
  static constexpr int ShareWhoosh = 16;
  static constexpr int UnlockFanfare = 17;
  // The message popup plays Click for an accepted press, Open when it gets its data and Close when
  // it hides.
  static constexpr int Click = 18;
  static constexpr int EatMunchLoop = 19;
  static constexpr int StirBowlLoop = 20;
  static constexpr int PotBoilLoop = 21;
  static constexpr int GrillSizzleLoop = 22;
  static constexpr int FoodDrop = 23;
  static constexpr int CoinsLand = 24;
  static constexpr int CustomerSitMale = 25;
  static constexpr int CustomerUnhappyMale = 26;
  static constexpr int CustomerSitFemale = 27;
  static constexpr int CustomerUnhappyFemale = 28;
  static constexpr int Open = 29;
  static constexpr int ChopKnock = 30;
  static constexpr int SkewerStab = 31;
  static constexpr int Close = 32;
  static constexpr int CustomerHappy = 33;
  // Same number as SoundComponent::kStartMusicId, which is written out separately: a change to one
  // needs the same change to the other.
  static constexpr int MusicHome = 34;
  static constexpr int MusicCounter = 35;
  static constexpr int BrushSauceLoop = 36;
  static constexpr int DoneDing = 37;
  static constexpr int WrapFold = 38;
  static constexpr int CoinsPay = 39;
  static constexpr int Pickup = 40;
  static constexpr int PourDressing = 41;
  static constexpr int PageFlip = 42;
  static constexpr int FreezerCrankLoop = 43;
  static constexpr int WheelSpinLoop = 44;
  static constexpr int SkewerTurn = 45;

  // Every id above: the content check asks the table for each.
  static constexpr int All[] = {
      MachineStart, OvenDoor, OvenHumLoop, PeelPick, GrateShred, EggCrack, BlenderLoop,
      StirLiquidLoop, StoveSwitch, SizzleHit, FrySizzleLoop, ShakeGrains, PourLiquid, StarSparkle,
      ShareWhoosh, UnlockFanfare, Click, EatMunchLoop, StirBowlLoop, PotBoilLoop, GrillSizzleLoop,
      FoodDrop, CoinsLand, CustomerSitMale, CustomerUnhappyMale, CustomerSitFemale,
      CustomerUnhappyFemale, Open, ChopKnock, SkewerStab, Close, CustomerHappy, MusicHome,
      MusicCounter, BrushSauceLoop, DoneDing, WrapFold, CoinsPay, Pickup, PourDressing, PageFlip,
      FreezerCrankLoop, WheelSpinLoop, SkewerTurn};
};

}  // namespace lp
