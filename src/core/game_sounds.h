#pragma once

#include <QString>

#include <optional>
#include <span>

namespace vorpex {

// The sounds the game plays, one file each in the program folder's sound folder.
enum class GameSound { Hit, Miss, Won, Lost, TopTen };

// What happens in play that may be heard. One move of the player can bring several: the last
// letter of a word is a hit and a won word at once.
enum class PlayEvent { Hit, Miss, Won, Lost, GivenUp, TopTen };

struct SoundConditions
{
    bool soundOn = true;       // the player's switch
    bool outputPresent = true; // the machine has somewhere to play to
};

// The one sound a move plays: the weightiest of its events, so a word's end is not drowned by
// the letter that ended it, and a top-ten place by nothing. A word given up sounds as a lost
// word. None when sound is off or there is no output.
std::optional<GameSound> soundForMove(std::span<const PlayEvent> move, SoundConditions conditions);

// The folder of the sound files, in the program folder, and a sound's file in it.
inline constexpr char16_t kSoundFolder[] = u"sounds";
QString soundFileName(GameSound sound);
inline constexpr GameSound kEverySound[] = {GameSound::Hit, GameSound::Miss, GameSound::Won,
                                            GameSound::Lost, GameSound::TopTen};

} // namespace vorpex
