// What the game does with a server's reply: take its payload, read it into the record of the path
// that was asked, and mask its token for the log. No reply, however broken, may crash the reader.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/app/net/reply_text.h"
#include "game/app/net/server_json.h"
#include "game/app/net/server_records.h"

namespace {

using namespace hemline::game;

template <class T>
void Read(std::string_view payload) {
  T record;
  std::string error;
  if (ReadServerJson(payload, record, &error)) {
    // What was read can be written and read back.
    T again;
    if (!ReadServerJson(WriteServerJson(record), again)) __builtin_trap();
  }
}

using Reader = void (*)(std::string_view);
constexpr Reader kReaders[] = {
    Read<ResLogin>,      Read<ResChangePlayerBase>, Read<ResConcern>,    Read<ResFansList>,
    Read<ResInterested>, Read<ResFindPlayer>,       Read<GetPlayerData>, Read<GetNewUserData>,
    Read<ResComment>,    Read<SendTweetParamImg>,   Read<SaveImageRole>, Read<PlayerSendData>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view reply(reinterpret_cast<const char*>(data + 1), size - 1);
  const Reader reader = kReaders[data[0] % std::size(kReaders)];
  (void)MaskToken(reply);
  if (auto payload = ReplyPayload(reply)) reader(*payload);
  reader(reply);
  return 0;
}
