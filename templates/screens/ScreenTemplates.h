// The screen builders, one file per screen; RegisterScreenTemplates calls each.
#pragma once

void RegisterGameScreenTemplate();
void RegisterAchievementsScreenTemplate();
