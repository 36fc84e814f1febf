#pragma once
// Registers, by name, the prefab component types of every cooking station, so
// that a station's prefab declares its boards and items ({"type":"ChopPlate"})
// and its view only looks them up. Each station folder has one registration
// function; RegisterStationComponents calls them all. Call once at start-up.
namespace lp {

void RegisterPrepComponents();  // cooking/prep: chopping board, plate, food, guide
void RegisterGrillComponents(); // cooking/grill: skewers, kebab plates, grill
void RegisterStoveComponents(); // cooking/stove: wok, mixing bowl
void RegisterPotComponents();   // cooking/pot: the cooking pot, the freezer
void RegisterBlenderComponents();  // cooking/stove: the blender and its portions
void RegisterStationComponents();

}  // namespace lp
