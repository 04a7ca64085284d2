/*
 * Describes both tournament records to the JSON layer by pairing each key with the member it
 * fills. TournamentDescription holds a TournamentSettings, so a stored tournament carries its own
 * settings nested under "settings".
 */
#include "match/TournamentSettings.h"

const JsonRecordInfo& TournamentSettings::JsonDescription() {
  using S = TournamentSettings;
  // Built on the first call and shared afterwards; a function-local static is initialised once,
  // even with several threads. The quoted names are the keys in the authored settings, so renaming
  // a key here means renaming it there.
  static const JsonRecordInfo info = JsonRecord<S>("TournamentSettings")
                                         .Field("difficultType", &S::difficultType)
                                         .Field("floorSettings", &S::floorSettings)
                                         .Field("easyEnemiesCount", &S::easyEnemiesCount)
                                         .Field("mediumEnemiesCount", &S::mediumEnemiesCount)
                                         .Field("hardEnemiesCount", &S::hardEnemiesCount)
                                         .Field("bossEnemiesCount", &S::bossEnemiesCount)
                                         .Field("health", &S::health)
                                         .Field("healthIncreaseCoeff", &S::healthIncreaseCoeff)
                                         .Build();
  return info;
}

const JsonRecordInfo& TournamentDescription::JsonDescription() {
  using D = TournamentDescription;
  // These keys form the text kept in the preferences store, so a changed key no longer matches
  // tournaments saved earlier.
  static const JsonRecordInfo info = JsonRecord<D>("TournamentDescription")
                                         .Field("settings", &D::settings)
                                         .Field("enemiesID", &D::enemiesID)
                                         .Field("currentEnemyNumber", &D::currentEnemyNumber)
                                         .Field("playerCharacterID", &D::playerCharacterID)
                                         .Field("canBeContinued", &D::canBeContinued)
                                         .Build();
  return info;
}
