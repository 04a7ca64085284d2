// The sound keys the game plays: each is the name of a sound item in the sound configuration.
#pragma once

#include <array>
#include <string_view>

namespace AudioKeys {
namespace InGame {
// Each key is a view over a string literal, so it needs no set-up at run time and stays valid for
// the whole run. The compiler checks the constant's name but not its text: a misspelled literal
// still builds and simply names a different item. Renaming a constant is harmless, while changing
// its text has to go together with the configuration.
inline constexpr std::string_view APPLE_DESTROY = "apple_destroy";
inline constexpr std::string_view COINS_POWER_UP_DESTROY = "coins_power_up_destroy";
// The two probe sounds are separate ids. AudioManager::StopAudioWithKey passes on just the id it
// is given, so ending the idle sound takes a call with this idle key's own constant, whatever was
// done with the shot.
inline constexpr std::string_view ALIEN_PROBE_SHOT = "alien_probe_shot";
inline constexpr std::string_view ALIEN_PROBE_IDLE = "alien_probe_idle";
// In this group the digit follows the word directly, while most numbered keys below put an
// underscore before it. Code that builds the text from a number has to keep to that: variant 2 is
// "turtle_shell_ground_roll2", and "turtle_shell_ground_roll_2" is not a key here.
inline constexpr std::string_view TURTLE_SHELL_GROUND_ROLL1 = "turtle_shell_ground_roll1";
inline constexpr std::string_view TURTLE_SHELL_GROUND_ROLL2 = "turtle_shell_ground_roll2";
inline constexpr std::string_view TURTLE_SHELL_GROUND_ROLL3 = "turtle_shell_ground_roll3";
// PlayLoopAudioWithKey asks whether this very id is playing, so a roll sound in progress does not
// hold back the hit, nor the other way round.
inline constexpr std::string_view TURTLE_SHELL_GROUND_HIT = "turtle_shell_ground_hit";
inline constexpr std::string_view TURTLE_SHELL_ACTIVATION = "turtle_shell_activation";
inline constexpr std::string_view ACID_BOTTLE_CORROSION = "acid_bottle_corrosion";
// This text and the next one both speak of the hammer meeting the ground, but they are two items.
// Swapping them compiles without a warning, so check which moment the caller means: the activation
// hit here, the plain collision below.
inline constexpr std::string_view MJOLNIR_ACTIVATION_GROUND_HIT = "mjolnir_activation_ground_hit";
inline constexpr std::string_view MJOLNIR_GROUND_COLLISION = "mjolnir_ground_collision";
// The weapon's name leads the text and the thing struck follows, as in the lightsaber and
// propeller keys. The sounds of a character being struck whatever the weapon begin with
// "character" instead.
inline constexpr std::string_view CHAINSAW_CHARACTER_PIERCE = "chainsaw_character_pierce";
inline constexpr std::string_view CHAINSAW_GROUND_MAIN_HIT = "chainsaw_ground_main_hit";
// Blade against ground and blade against character are told apart by key, so the caller has to
// know what was struck before it picks one. Nothing in the key lookup chooses between them.
inline constexpr std::string_view LIGHTSABER_BLADE_GROUND_HIT = "lightsaber_blade_ground_hit";
inline constexpr std::string_view LIGHTSABER_OFF = "lightsaber_off";
inline constexpr std::string_view LIGHTSABER_CHARACTER_HIT = "lightsaber_character_hit";
// Bones and body are two ids for one kind of event. The caller picks one for each hit, or makes
// two calls to hear both, since a play call takes a single key.
inline constexpr std::string_view CHARACTER_HIT_BONES = "character_hit_bones";
inline constexpr std::string_view CHARACTER_HIT_BODY = "character_hit_body";
inline constexpr std::string_view CHARACTER_GROUND_DRAG = "character_ground_drag";
// Pain has a key for two kinds of character here. Code that chooses by character needs an answer
// for the other kinds too; an empty key will do, because PlayAudioWithKey then returns null and
// plays nothing.
inline constexpr std::string_view CHARACTER_WOMAN_PAIN = "character_woman_pain";
inline constexpr std::string_view CHARACTER_MAN_BEEFY_PAIN = "character_man_beefy_pain";
// This text is also the ending of "fatality_fire_start" further down. Keys have to be compared
// whole, because a search for part of the text would take one for the other.
inline constexpr std::string_view FIRE_START = "fire_start";
inline constexpr std::string_view BURNING_BALL_GROUND_HIT = "burning_ball_ground_hit";
inline constexpr std::string_view ARROW_FIREWORK_MAIN_EXPLOSION = "arrow_firework_main_explosion";
inline constexpr std::string_view TRIDENT_FOUNTAIN_START = "trident_fountain_start";
// The increase has its own id beside the start of the fountain above, so playing it does not
// replace or stop a sound begun with the other key.
inline constexpr std::string_view TRIDENT_FATALITY_FOUNTAIN_INCREASE = "trident_fatality_fountain_increase";
inline constexpr std::string_view NYAN_CAT_MAIN_EXPLOSION = "nyan_cat_main_explosion";
// Variants count from 1, not 0. A caller that draws an index of 0 or 1 adds one before building
// the text: index 0 gives "nyan_cat_activation_1" and index 1 gives "nyan_cat_activation_2".
inline constexpr std::string_view NYAN_CAT_ACTIVATION_1 = "nyan_cat_activation_1";
inline constexpr std::string_view NYAN_CAT_ACTIVATION_2 = "nyan_cat_activation_2";
// The create sounds come in two variants as well, so the same draw of 1 or 2 serves both nyan cat
// groups. That does not hold for the frozen spear groups, whose sizes differ.
inline constexpr std::string_view NYAN_CAT_CREATE_1 = "nyan_cat_create_1";
inline constexpr std::string_view NYAN_CAT_CREATE_2 = "nyan_cat_create_2";
inline constexpr std::string_view JELLYFISH_SHOCK = "jellyfish_shock";
inline constexpr std::string_view PROPELLER_CHARACTER_HIT = "propeller_character_hit";
inline constexpr std::string_view DUBSTEP_GRENADE_EXPLOSION = "dubstep_grenade_explosion";
inline constexpr std::string_view JOKER_GRENADE_FLYING = "joker_grenade_flying";
// This text is the beginning of the next key's text. Stopping the eating sound by this key does
// not name the finished sound, so a caller that wants both silent makes two calls.
inline constexpr std::string_view JOKER_GRENADE_FATALITY_EAT = "joker_grenade_fatality_eat";
inline constexpr std::string_view JOKER_GRENADE_FATALITY_EAT_FINISHED = "joker_grenade_fatality_eat_finished";
inline constexpr std::string_view JOKER_GRENADE_FATALITY_EXPLODE = "joker_grenade_fatality_explode";
inline constexpr std::string_view SATELLITE_FLYING = "satellite_flying";
// Three variants, numbered 1 to 3. The unnumbered "frozen_spear_pierce" after them is a separate
// key without the word "character", not a fourth variant or a default for the group.
inline constexpr std::string_view FROZEN_SPEAR_CHARACTER_PIERCE_1 = "frozen_spear_character_pierce_1";
inline constexpr std::string_view FROZEN_SPEAR_CHARACTER_PIERCE_2 = "frozen_spear_character_pierce_2";
inline constexpr std::string_view FROZEN_SPEAR_CHARACTER_PIERCE_3 = "frozen_spear_character_pierce_3";
inline constexpr std::string_view FROZEN_SPEAR_PIERCE = "frozen_spear_pierce";
// Two variants here, against three for the character pierce and five for the explosion. A draw
// shared between the groups would go wrong: 3 is fine for the pierce, but
// "frozen_spear_fatality_start_3" is no key in this list.
inline constexpr std::string_view FROZEN_SPEAR_FATALITY_START_1 = "frozen_spear_fatality_start_1";
inline constexpr std::string_view FROZEN_SPEAR_FATALITY_START_2 = "frozen_spear_fatality_start_2";
// The freeze has a single sound and carries no number, so its text is used as it stands, between
// the numbered start and explode groups.
inline constexpr std::string_view FROZEN_SPEAR_FATALITY_FREEZE = "frozen_spear_fatality_freeze";
// Five variants, numbered 1 to 5. Adding a sixth means a new constant, a new entry in All with its
// size raised by one, and a wider range wherever a caller draws the number.
inline constexpr std::string_view FROZEN_SPEAR_FATALITY_EXPLODE_1 = "frozen_spear_fatality_explode_1";
inline constexpr std::string_view FROZEN_SPEAR_FATALITY_EXPLODE_2 = "frozen_spear_fatality_explode_2";
inline constexpr std::string_view FROZEN_SPEAR_FATALITY_EXPLODE_3 = "frozen_spear_fatality_explode_3";
inline constexpr std::string_view FROZEN_SPEAR_FATALITY_EXPLODE_4 = "frozen_spear_fatality_explode_4";
inline constexpr std::string_view FROZEN_SPEAR_FATALITY_EXPLODE_5 = "frozen_spear_fatality_explode_5";
// From here the word "fatality" leads and the effect follows, while the fatalities of single
// weapons above have the weapon first. The spoken word is yet another key, Announcer::FATALITY.
inline constexpr std::string_view FATALITY_START = "fatality_start";
inline constexpr std::string_view FATALITY_FIRE_START = "fatality_fire_start";
// The general acid sound and the one for a normal man share their beginning but are separate ids.
// The choice falls to the caller; asking for this one never leads to the other by itself.
inline constexpr std::string_view FATALITY_ACID = "fatality_acid";
inline constexpr std::string_view FATALITY_ACID_NORMAL_MAN = "fatality_acid_normal_man";
inline constexpr std::string_view FATALITY_FIRE_MAIN = "fatality_fire_main";
inline constexpr std::string_view FATALITY_ELECTRICITY = "fatality_electricity";
inline constexpr std::string_view FATALITY_BREAK = "fatality_break";
inline constexpr std::string_view FATALITY_PULSE = "fatality_pulse";
// Like the acid pair, this is a variant for one body type beside the fire keys above. Its text
// ends in "beefy_man", whereas the pain key has "man_beefy", so the ending cannot be shared when
// text is put together.
inline constexpr std::string_view FATALITY_FIRE_BEEFY_MAN = "fatality_fire_beefy_man";
inline constexpr std::string_view CARD_ACTIVATION = "card_activation";
// The number belongs to the name even though the list holds one such sound. Dropping it gives
// "watermelon_collision", which is not a key here.
inline constexpr std::string_view WATERMELON_COLLISION_1 = "watermelon_collision_1";
// This one carries a 2 with no 1 beside it, so code must not assume that every numbered group
// begins at 1.
inline constexpr std::string_view TRASH_CAN_GROUND_HIT_2 = "trash_can_ground_hit_2";
// Activation and fatality each have two variants, numbered 1 and 2 as for the nyan cat.
inline constexpr std::string_view MAGIC_ARROW_ACTIVATION_1 = "magic_arrow_activation_1";
inline constexpr std::string_view MAGIC_ARROW_ACTIVATION_2 = "magic_arrow_activation_2";
inline constexpr std::string_view MAGIC_ARROW_FATALITY_1 = "magic_arrow_fatality_1";
inline constexpr std::string_view MAGIC_ARROW_FATALITY_2 = "magic_arrow_fatality_2";
// Lists the keys above so that code can walk through them; a new constant is not part of it until
// it is added here. The size is written by hand: a 69th entry does not compile, but removing one
// and leaving 68 does, and the last slot is then an empty view.
inline constexpr std::array<std::string_view, 68> All = {APPLE_DESTROY,
                                                         COINS_POWER_UP_DESTROY,
                                                         ALIEN_PROBE_SHOT,
                                                         ALIEN_PROBE_IDLE,
                                                         TURTLE_SHELL_GROUND_ROLL1,
                                                         TURTLE_SHELL_GROUND_ROLL2,
                                                         TURTLE_SHELL_GROUND_ROLL3,
                                                         TURTLE_SHELL_GROUND_HIT,
                                                         TURTLE_SHELL_ACTIVATION,
                                                         ACID_BOTTLE_CORROSION,
                                                         MJOLNIR_ACTIVATION_GROUND_HIT,
                                                         MJOLNIR_GROUND_COLLISION,
                                                         CHAINSAW_CHARACTER_PIERCE,
                                                         CHAINSAW_GROUND_MAIN_HIT,
                                                         LIGHTSABER_BLADE_GROUND_HIT,
                                                         LIGHTSABER_OFF,
                                                         LIGHTSABER_CHARACTER_HIT,
                                                         CHARACTER_HIT_BONES,
                                                         CHARACTER_HIT_BODY,
                                                         CHARACTER_GROUND_DRAG,
                                                         CHARACTER_WOMAN_PAIN,
                                                         CHARACTER_MAN_BEEFY_PAIN,
                                                         FIRE_START,
                                                         BURNING_BALL_GROUND_HIT,
                                                         ARROW_FIREWORK_MAIN_EXPLOSION,
                                                         TRIDENT_FOUNTAIN_START,
                                                         TRIDENT_FATALITY_FOUNTAIN_INCREASE,
                                                         NYAN_CAT_MAIN_EXPLOSION,
                                                         NYAN_CAT_ACTIVATION_1,
                                                         NYAN_CAT_ACTIVATION_2,
                                                         NYAN_CAT_CREATE_1,
                                                         NYAN_CAT_CREATE_2,
                                                         JELLYFISH_SHOCK,
                                                         PROPELLER_CHARACTER_HIT,
                                                         DUBSTEP_GRENADE_EXPLOSION,
                                                         JOKER_GRENADE_FLYING,
                                                         JOKER_GRENADE_FATALITY_EAT,
                                                         JOKER_GRENADE_FATALITY_EAT_FINISHED,
                                                         JOKER_GRENADE_FATALITY_EXPLODE,
                                                         SATELLITE_FLYING,
                                                         FROZEN_SPEAR_CHARACTER_PIERCE_1,
                                                         FROZEN_SPEAR_CHARACTER_PIERCE_2,
                                                         FROZEN_SPEAR_CHARACTER_PIERCE_3,
                                                         FROZEN_SPEAR_PIERCE,
                                                         FROZEN_SPEAR_FATALITY_START_1,
                                                         FROZEN_SPEAR_FATALITY_START_2,
                                                         FROZEN_SPEAR_FATALITY_FREEZE,
                                                         FROZEN_SPEAR_FATALITY_EXPLODE_1,
                                                         FROZEN_SPEAR_FATALITY_EXPLODE_2,
                                                         FROZEN_SPEAR_FATALITY_EXPLODE_3,
                                                         FROZEN_SPEAR_FATALITY_EXPLODE_4,
                                                         FROZEN_SPEAR_FATALITY_EXPLODE_5,
                                                         FATALITY_START,
                                                         FATALITY_FIRE_START,
                                                         FATALITY_ACID,
                                                         FATALITY_ACID_NORMAL_MAN,
                                                         FATALITY_FIRE_MAIN,
                                                         FATALITY_ELECTRICITY,
                                                         FATALITY_BREAK,
                                                         FATALITY_PULSE,
                                                         FATALITY_FIRE_BEEFY_MAN,
                                                         CARD_ACTIVATION,
                                                         WATERMELON_COLLISION_1,
                                                         TRASH_CAN_GROUND_HIT_2,
                                                         MAGIC_ARROW_ACTIVATION_1,
                                                         MAGIC_ARROW_ACTIVATION_2,
                                                         MAGIC_ARROW_FATALITY_1,
                                                         MAGIC_ARROW_FATALITY_2};
}  // namespace InGame
namespace UI {
// The text is shorter than the constant's name, so searching the configuration for "button_click"
// finds nothing of this key. AudioManager::OnStaticClick plays it for the Button kind of click.
inline constexpr std::string_view BUTTON_CLICK = "button";
// Besides any direct use, AudioManager::OnStaticClick plays this for the NodeReward kind of click,
// so a change to the item is heard there too.
inline constexpr std::string_view NO_MONEY = "no_money";
inline constexpr std::string_view SCROLL = "scroll";
inline constexpr std::string_view PAUSE_MENU_APPEAR = "pause_menu_appear";
inline constexpr std::string_view COINS_CHANGING = "coins_changing";
// The three sizes are words rather than numbers. A caller maps an amount to one of the constants
// and cannot reach the next size by adding one to a digit.
inline constexpr std::string_view COINS_GET_LITTLE = "coins_get_little";
inline constexpr std::string_view COINS_GET_MIDDLE = "coins_get_middle";
inline constexpr std::string_view COINS_GET_MANY = "coins_get_many";
inline constexpr std::string_view GIFT_COINS = "gift_coins";
inline constexpr std::string_view GIFT_CHEST = "gift_chest";
// The five keys of this screen share a beginning but are played one by one; there is no key that
// stands for the group.
inline constexpr std::string_view VS_SCREEN_APPEAR = "vs_screen_appear";
inline constexpr std::string_view VS_SCREEN_TOWER_SHIFT = "vs_screen_tower_shift";
inline constexpr std::string_view VS_SCREEN_LITTLE_SHIFT = "vs_screen_little_shift";
inline constexpr std::string_view VS_SCREEN_OPEN_AVATAR = "vs_screen_open_avatar";
inline constexpr std::string_view VS_SCREEN_DEFEAT_AVATAR = "vs_screen_defeat_avatar";
// This text begins the next one as well, so the bull head sound has to be asked for by its own key
// and is not a setting of this one.
inline constexpr std::string_view ACHIEVEMENT = "achievement";
inline constexpr std::string_view ACHIEVEMENT_BULL_HEAD = "achievement_bull_head";
inline constexpr std::string_view ROULETTE_START = "roulette_start";
inline constexpr std::string_view ROULETTE_SPIN = "roulette_spin";
inline constexpr std::string_view ROULETTE_WIN = "roulette_win";
// Filling and filled differ in their last letters alone and are easy to swap. The first suits the
// time the bar moves, the second the moment it is full.
inline constexpr std::string_view PROGRESS_BAR_FILLING = "progress_bar_filling";
inline constexpr std::string_view PROGRESS_BAR_FILLED = "progress_bar_filled";
inline constexpr std::string_view PROPOSAL_APPEAR = "proposal_appear";
inline constexpr std::string_view PROPOSAL_TIMER_TICK = "proposal_timer_tick";
inline constexpr std::string_view DAILY_FIRST_VICTORY = "daily_first_victory";
// The lock and the chest are two ids, so a caller can time them apart. The chest's jump has a
// third key further down, away from these two.
inline constexpr std::string_view CHEST_LOCK_OPEN = "chest_lock_open";
inline constexpr std::string_view CHEST_OPEN = "chest_open";
// One key serves the appearance for any character, while the spoken line has a him and a her form
// in Announcer.
inline constexpr std::string_view FINISH_HIM_APPEAR = "finish_him_appear";
// The plain key and its common and rare forms are three separate ids. A rarity without a form of
// its own needs a choice by the caller, for example this plain key.
inline constexpr std::string_view BUY_CHARACTER = "buy_character";
inline constexpr std::string_view BUY_CHARACTER_COMMON = "buy_character_common";
inline constexpr std::string_view BUY_CHARACTER_RARE = "buy_character_rare";
inline constexpr std::string_view CHOOSE_CHARACTER = "choose_character";
// The constant shortens the last word but the text spells it out, so the text cannot be had by
// putting the constant's name in lower case.
inline constexpr std::string_view CHOOSE_CHARACTER_ADD = "choose_character_additional";
inline constexpr std::string_view CROWD_GLEE = "crowd_glee";
// A quieter cheer is a key of its own because the play calls of AudioManager take a key and no
// volume.
inline constexpr std::string_view CROWD_GLEE_LOW_VOLUME = "crowd_glee_low_volume";
// PlayLoopAudioWithKey does not itself ask for repetition; it only keeps a second copy from
// starting while this id plays.
inline constexpr std::string_view CROWD_LOOP = "crowd_loop";
inline constexpr std::string_view CHEST_JUMP_FINISH = "chest_jump_finish";
// Separate from Announcer::WIN, as the next key is from Announcer::LOSE. Hearing both the voice
// and this sound takes two calls.
inline constexpr std::string_view WIN_ADDITIONAL = "win_additional";
inline constexpr std::string_view LOSE_ADDITIONAL = "lose_additional";
inline constexpr std::string_view TUTORIAL_CONGRATULATIONS = "tutorial_congratulations";
// Holds the UI keys alone. Each group has its own All, so name it with its group: after
// using-directives for two groups, a bare All is ambiguous and does not compile.
inline constexpr std::array<std::string_view, 40> All = {BUTTON_CLICK,
                                                         NO_MONEY,
                                                         SCROLL,
                                                         PAUSE_MENU_APPEAR,
                                                         COINS_CHANGING,
                                                         COINS_GET_LITTLE,
                                                         COINS_GET_MIDDLE,
                                                         COINS_GET_MANY,
                                                         GIFT_COINS,
                                                         GIFT_CHEST,
                                                         VS_SCREEN_APPEAR,
                                                         VS_SCREEN_TOWER_SHIFT,
                                                         VS_SCREEN_LITTLE_SHIFT,
                                                         VS_SCREEN_OPEN_AVATAR,
                                                         VS_SCREEN_DEFEAT_AVATAR,
                                                         ACHIEVEMENT,
                                                         ACHIEVEMENT_BULL_HEAD,
                                                         ROULETTE_START,
                                                         ROULETTE_SPIN,
                                                         ROULETTE_WIN,
                                                         PROGRESS_BAR_FILLING,
                                                         PROGRESS_BAR_FILLED,
                                                         PROPOSAL_APPEAR,
                                                         PROPOSAL_TIMER_TICK,
                                                         DAILY_FIRST_VICTORY,
                                                         CHEST_LOCK_OPEN,
                                                         CHEST_OPEN,
                                                         FINISH_HIM_APPEAR,
                                                         BUY_CHARACTER,
                                                         BUY_CHARACTER_COMMON,
                                                         BUY_CHARACTER_RARE,
                                                         CHOOSE_CHARACTER,
                                                         CHOOSE_CHARACTER_ADD,
                                                         CROWD_GLEE,
                                                         CROWD_GLEE_LOW_VOLUME,
                                                         CROWD_LOOP,
                                                         CHEST_JUMP_FINISH,
                                                         WIN_ADDITIONAL,
                                                         LOSE_ADDITIONAL,
                                                         TUTORIAL_CONGRATULATIONS};
}  // namespace UI
namespace Announcer {
inline constexpr std::string_view BULLSEYE = "bullseye";
inline constexpr std::string_view HEADSHOT = "headshot";
inline constexpr std::string_view FATALITY = "fatality";
// The caller chooses between this and the next key by the character addressed; the lookup does
// not.
inline constexpr std::string_view FINISH_HIM = "finish_him";
inline constexpr std::string_view FINISH_HER = "finish_her";
inline constexpr std::string_view KNOCKOUT = "knockout";
inline constexpr std::string_view PLAYER_ONE_CHOOSE = "player_one_choose";
inline constexpr std::string_view PLAYER_TWO_CHOOSE = "player_two_choose";
inline constexpr std::string_view WIN = "win";
inline constexpr std::string_view LOSE = "lose";
// The entries are laid out in columns but read row by row, in the order of the constants above. A
// new line of speech needs the 10 raised as well.
inline constexpr std::array<std::string_view, 10> All = {
    BULLSEYE, HEADSHOT,          FATALITY,          FINISH_HIM, FINISH_HER,
    KNOCKOUT, PLAYER_ONE_CHOOSE, PLAYER_TWO_CHOOSE, WIN,        LOSE};
}  // namespace Announcer
namespace Music {
// Standing in this group does not make a sound music for the volume switches: AudioManager mutes
// by the category names it reads from SoundsManager and never looks at these groups.
inline constexpr std::string_view THEME_MAIN = "theme_main";
inline constexpr std::string_view THEME_RESULT_SCREEN = "theme_result_screen";
inline constexpr std::string_view THEME_MENU_SCREEN = "theme_menu_screen";
// The radio form is a separate id from the menu theme. Changing from one to the other means
// stopping the first by its key, or both may sound together.
inline constexpr std::string_view THEME_MENU_SCREEN_RADIO = "theme_menu_screen_radio";
inline constexpr std::array<std::string_view, 4> All = {THEME_MAIN, THEME_RESULT_SCREEN, THEME_MENU_SCREEN,
                                                        THEME_MENU_SCREEN_RADIO};
}  // namespace Music
}  // namespace AudioKeys
