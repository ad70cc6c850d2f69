#pragma once
// The game's named sound effects and music, synthesised once on first use and then shared.
//
//   door.openSound = Sounds::Get("door_creak");
//   AudioSource::PlayClipAtPoint(Sounds::Get("pop"), babyPosition);
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::Sounds {

// Unknown names log a warning and give a short silent clip, so a typo is heard as nothing
// instead of ending the game.
ClipRef Get(const std::string& name);
bool Exists(const std::string& name);
// Every name in the catalogue, in a stable order.
const std::vector<std::string>& Names();

}  // namespace platform::Sounds

// The catalogue:
//   click                      interface buttons
//   drone                      low house drone (loop)
//   menu_music                 main menu lullaby (loop)
//   footstep_light_0..3        the player's steps on wood
//   footstep_heavy_0..3        the enemy's heavier steps
//   door_creak, door_close     a door opening and shutting
//   door_locked                the handle of a locked door rattling
//   lock_click                 a lock or padlock opening
//   page_rustle, book_close    a page turning; the book's cover
//   knock, hit, crack, sting   contact knock; the enemy's blow; legs breaking; the catch
//   pickup                     taking an item
//   pop                        the baby vanishing in particles
//   danger_rise                rising tone as the enemy comes near
//   piano_note, piano_tune     one note; the few notes the piano plays
//   baby_cry                   the baby crying (loop)
//   water_loop                 water running over the bottle (loop)
//   rain_loop, thunder         rain on the house (loop); a thunderclap rolling away
//   start_game, win, lose      the start of a night; a level won; a level lost
