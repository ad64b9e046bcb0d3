// The dispatcher fuzz target's corpus as an ordinary test: every file through the framer and the
// dispatcher with every head request, without a crash (the sanitizer build also checks reads).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/DispatcherFuzz.h"
#include "support/LinkWorld.h"
#include "wire/AnswerShapes.h"
#include "wire/CorpusFiles.h"

using namespace wire;

TEST(DispatcherFuzzCorpus, EveryFileRuns) {
  EXPECT_GE(RunCorpus("link_dispatcher", FuzzDispatcherOnce), 5);
}

TEST(DispatcherFuzzCorpus, ShortAndEmptyInputs) {
  const uint8_t bytes[] = {0xFF, 0x00, '*', '#', '*'};
  for (size_t n = 0; n <= sizeof bytes; ++n) FuzzDispatcherOnce(bytes, n);
}

namespace {

// The seeds that hold whole relay answers, and the requests they answer, in order. The fuzzer
// mutates from these, so each parser's accepting path must be reachable from a seed: an answer a
// character too long or short would only ever exercise the shape check.
struct AnswerSeed {
  const char* File;
  std::vector<uint8_t> Heads;
};

// clang-format off
const AnswerSeed kAnswerSeeds[] = {
    {"answer_live_values", {ReqUploadActual}},
    {"answer_live_status", {ReqUploadActualStatus}},
    {"answer_identity", {ReqUploadDevID}},
    {"answer_settings", {ReqUploadSettings}},
    {"answer_clock", {ReqUploadRTC}},
    {"answer_calibration", {ReqUploadCalibration}},
    {"answer_statistics", {ReqUploadStat}},
    {"answer_ext_module", {ReqUploadExtModSet}},
    {"answer_description", {ReqUploadDesc}},
    {"answer_bluetooth", {ReqUploadBluetooth}},
    {"answer_logic", {ReqUploadLogic}},
    {"answer_starter_config", {ReqUploadStartConf}},
    {"answer_comms", {ReqUploadComms}},
    {"answer_comms_block_a", {ReqUploadCommsExtBlock0}},
    {"answer_comms_block_b", {ReqUploadCommsExtBlock1}},
    {"answer_comms_status", {ReqUploadCommsStat}},
    {"answer_comms_ext_status", {ReqUploadCommsExtStat}},
    {"answer_fault", {ReqFirstFault}},
    {"answer_event", {ReqEvent}},
    {"answer_spectrum", {ReqSpectrumRed}},
    {"settings_read", {ReqUploadSettings}},
    {"clock_spectrum_live", {ReqUploadRTC, ReqSpectrumWhite, ReqUploadActualStatus}},
    {"event_records", {ReqEvent, ReqEvent}},
};
// clang-format on

}  // namespace

// Each answer seed, as the fuzzer reads it (a mode byte, a split byte, then the line), cut into
// packets as the framer cuts them, each sent on the line to its request alone in the queue: every
// one is accepted, which retires its request. Together the seeds hold an answer of every kind.
TEST(DispatcherFuzzCorpus, AnswerSeedsAreAcceptedAsTheirKind) {
  LinkWorld w(false);
  w.Connect();
  w.f1().EventFileWriteLn = [](const std::string&) {};
  std::set<ParserId> kinds;
  for (const AnswerSeed& seed : kAnswerSeeds) {
    SCOPED_TRACE(seed.File);
    const std::filesystem::path file = CorpusDir("link_dispatcher") / seed.File;
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    const std::string data = ReadCorpusFile(file);
    ASSERT_GT(data.size(), 2u);

    std::vector<std::string> packets;
    TComDataPacket framer;
    framer.OnPacket = [&](const std::string& packet) { packets.push_back(packet); };
    framer.Feed(data.substr(2));
    EXPECT_EQ(framer.Pending(), "");
    ASSERT_EQ(packets.size(), seed.Heads.size());
    size_t accepted = 0;
    for (size_t i = 0; i < packets.size(); ++i) {
      w.drive.Settle();
      accepted += static_cast<size_t>(w.drive.Exchange(seed.Heads[i], packets[i]));
    }
    EXPECT_EQ(accepted, seed.Heads.size());

    for (uint8_t head : seed.Heads)
      for (const AnswerShape& shape : kAnswerShapes)
        if (std::count(std::begin(shape.Heads), std::end(shape.Heads), head))
          kinds.insert(shape.Parser);
  }
  EXPECT_EQ(kinds.size(), std::size(kAnswerShapes));
}
