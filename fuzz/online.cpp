// The online messages: the reader and the manager's dispatch. The first byte puts the manager in
// a stage (searching, in the match as the main player, in the match as the secondary player); the
// rest is one or more received texts, one a line. Any text is read or refused without fault; one
// the reader takes writes back to a text that reads to the same record; the dispatch never faults
// and never leaves the three states.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/ZuMultiplayerManager.h"

FUZZ_QUIET_INIT

namespace {

using K = MultiplayerMessageType;

void Receive(const AnyMultiplayerMessage& m) {
  ZuMultiplayerManager::ReceiveMessageFromOpponent(MultiplayerMessageWriter::Write(m));
}

// The way into the match for the stage, as the other device would lead it.
void Stage(MultiplayerManager& manager, int stage) {
  if (stage == 0) return;
  manager.SetLocalPlayerSettings("com.fuzz.local");
  ZuMultiplayerManager::AllOpponentsFound("");
  const float mine = manager.MainPlayerRandomNumber();
  const bool main = stage == 1;
  Receive(MultiplayerMessageMainPlayerIdentifier{
      K::MainPlayerIdentifier, main ? mine * 0.5f : (mine + 1) * 0.5f, "com.fuzz.peer", "DE", "peer"});
  if (main) {
    Receive(MultiplayerMessage{K::ReadyToStart});
  } else {
    Receive(MultiplayerMessageLevelSettings{K::LevelSettings,
                                            {LocationType::City, {{0, 0}}, -2000, -900, std::nullopt}});
    Receive(MultiplayerMessage{K::CreateMatch});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MultiplayerManager* manager = fuzz::StartComponent<MultiplayerManager>("MultiplayerManager");
  if (size == 0) return 0;
  std::string_view text = fuzz::Text(data + 1, size - 1);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    std::string error;
    if (std::optional<AnyMultiplayerMessage> read = MultiplayerMessageReader::Read(line, error)) {
      const std::string again = MultiplayerMessageWriter::Write(*read);
      std::string second;
      const std::optional<AnyMultiplayerMessage> reread = MultiplayerMessageReader::Read(again, second);
      if (!reread || MultiplayerMessageWriter::Write(*reread) != again)
        fuzz::Broken("a taken message does not read back", again);
    } else if (error.empty()) {
      fuzz::Broken("a refusal without its reason", line);
    }
    start = end + 1;
  }

  // The dispatch, from a fresh match of the stage.
  manager->StopMatch();
  Stage(*manager, data[0] % 3);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ZuMultiplayerManager::ReceiveMessageFromOpponent(text.substr(start, end - start));
    start = end + 1;
  }
  const auto state = static_cast<int>(manager->MatchState());
  if (state < 0 || state > 2) fuzz::Broken("the manager left its states");
  return 0;
}
