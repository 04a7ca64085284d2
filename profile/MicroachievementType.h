// The achievements. Their names are part of the stored keys ("achievemnt_" + name + "_key"), so a
// name must never change.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/data/Json.h"

// Gives each achievement a fixed number and pairs that number with the member's name, so the JSON
// layer can translate between the two. The enum and the table below it repeat the same numbers by
// hand, so adding a member means adding it to both. None is 0 and doubles as the manager's answer
// for "no such record".
enum class MicroachievementType : int {
  None = 0,
  Win = 1,
  Sniper = 2,
  Hunter = 3,
  Competitor = 4,
  Headshot = 5,
  Bullseye = 6,
  Fatality = 7,
  FirstWin = 8,
  ShotSpee = 9,
  TrickShot = 10,
  SkillShot = 11,
  ArrowToTheKnee = 12,
  ImAPro = 13,
  Domination = 14,
  TryHard = 15,
  Fruitslayer = 16,
  GreatHunt = 17,
  Unite = 18,
  ComeBack = 19,
  SeaRage = 20,
  KingsAndGods = 21,
  HeroesAndVillains = 22,
  Music = 23,
  Sport = 24,
  Brutal = 25,
  GirlsPower = 26,
  GreatestWarriors = 27,
  AppleHitPerfect = 28,
  AppleHitUsual = 29,
  TournamentWinEasy = 30,
  TournamentWinMedium = 31,
  TournamentWinHard = 32,
};

// A row's number has to equal the enum value of the same name: {"Sniper", 2} stands for Sniper =
// 2.
inline constexpr JsonEnumMember kMicroachievementTypeMembers[] = {
    {"None", 0},
    {"Win", 1},
    {"Sniper", 2},
    {"Hunter", 3},
    {"Competitor", 4},
    {"Headshot", 5},
    {"Bullseye", 6},
    {"Fatality", 7},
    {"FirstWin", 8},
    {"ShotSpee", 9},
    {"TrickShot", 10},
    {"SkillShot", 11},
    {"ArrowToTheKnee", 12},
    {"ImAPro", 13},
    {"Domination", 14},
    {"TryHard", 15},
    {"Fruitslayer", 16},
    {"GreatHunt", 17},
    {"Unite", 18},
    {"ComeBack", 19},
    {"SeaRage", 20},
    {"KingsAndGods", 21},
    {"HeroesAndVillains", 22},
    {"Music", 23},
    {"Sport", 24},
    {"Brutal", 25},
    {"GirlsPower", 26},
    {"GreatestWarriors", 27},
    {"AppleHitPerfect", 28},
    {"AppleHitUsual", 29},
    {"TournamentWinEasy", 30},
    {"TournamentWinMedium", 31},
    {"TournamentWinHard", 32},
};
// The parameter has no name because only its type matters: it selects this overload for this enum.
// The span stays valid after the return, as the array it views lives as long as the program.
inline std::span<const JsonEnumMember> JsonEnumMembers(MicroachievementType) {
  return kMicroachievementTypeMembers;
}

// The member's name; the decimal value for a value outside the list.
std::string MicroachievementTypeName(MicroachievementType type);
