/*
 * Describes each report section for the reader, one entry per ReportSection and in the same order.
 * Each entry gives the title that ends the section's range (or none, for the range to run to line
 * Count - 2), the message logged when the title is not found, the loader and missing hook, and the
 * records its rows set. ReadSettingsLines and RecordsReached walk this table, and both skip any
 * entry whose missingMessage is null.
 */
#include "reader/ReaderSections.h"

namespace reader {
namespace {
using RS = ReportSection;
// The absent bound: SectionFound and ReadSettingsLines then end the range at line Count - 2.
constexpr std::nullopt_t kToEnd = std::nullopt;
using wire::RecordId;
// Wraps a single record id as the record set of one entry.
constexpr model::UnsentWork::Records Of(RecordId id) { return model::UnsentWork::Of({id}); }
}  // namespace

// Each bound is a later title, so the rows of a section are searched only up to the next section's
// title. Bluetooth is the only entry with a missing hook, so RecordsReached counts its records
// even when its title is absent.
constexpr std::array<ReaderSectionEntry, kReportSectionCount> kReaderSections = {{
    {RS::Settings, kToEnd, "Settings block not found.", ReadSettingsSection, nullptr,
     Of(RecordId::Settings)},
    {RS::LogicTables, RS::Timers, "Logic table block not found.", ReadLogicTables, nullptr,
     Of(RecordId::Logic)},
    {RS::Timers, RS::Counters, "Timer block not found.", ReadTimers, nullptr, Of(RecordId::Logic)},
    {RS::Counters, RS::Latch, "Counter block not found.", ReadCounters, nullptr,
     Of(RecordId::Logic)},
    {RS::Latch, RS::PulseGenerator, "Latch block not found.", ReadLatch, nullptr,
     Of(RecordId::Logic)},
    {RS::PulseGenerator, RS::RealTimeClock, "Pulse generator block not found.", ReadPulseGenerator,
     nullptr, Of(RecordId::Logic)},
    {RS::RealTimeClock, RS::TCHighWarning, "Real time clock block not found.", ReadRealTimeClock,
     nullptr, Of(RecordId::Logic)},
    {RS::TCHighWarning, RS::ExternalReset, "Thermal capacity warning level block not found.",
     ReadTCHighWarning, nullptr, Of(RecordId::Logic)},
    {RS::ExternalReset, RS::EmergencyStop, "External reset block not found.", ReadExternalReset,
     nullptr, Of(RecordId::Logic)},
    {RS::EmergencyStop, RS::Relays, "Emergency stop block not found.", ReadEmergencyStop, nullptr,
     Of(RecordId::Logic)},
    {RS::Relays, RS::TemperatureWarningLevels, "Relay block not found.", ReadRelays, nullptr,
     Of(RecordId::Logic)},
    {RS::TemperatureWarningLevels, RS::LocationSelection, "Temperature warning levels not found.",
     ReadTemperatureWarnings, nullptr, Of(RecordId::Logic)},
    {RS::LocationSelection, RS::StarterInputs, "Location selection and feedback not found.",
     ReadLocationSection, nullptr, Of(RecordId::StartConf)},
    {RS::StarterInputs, RS::StarterTimers, "Starter input signals not found.",
     ReadStarterInputSection, nullptr, Of(RecordId::StartConf)},
    {RS::StarterTimers, RS::ExternalModule, "Starter timers not found.", ReadStarterTimerSection,
     nullptr, Of(RecordId::StartConf)},
    {RS::ExternalModule, RS::StatisticalData, "External module settings not found.",
     ReadExtModuleSection, nullptr, Of(RecordId::ExtMod)},
    // Written for the record only; the reader never reads it.
    {RS::StatisticalData, kToEnd, nullptr, nullptr, nullptr, {}},
    // Its range runs up to "Calibrations" and so takes in "Bluetooth Settings".
    {RS::CommunicationModule, RS::Calibrations, "Communication module settings not found.",
     ReadCommsModuleSection, nullptr, Of(RecordId::Comms)},
    {RS::Bluetooth, kToEnd, "Bluetooth Settings not found.", ReadBluetoothSection,
     BluetoothSectionMissing, Of(RecordId::Bluetooth)},
    {RS::Calibrations, kToEnd, "Calibration not found.", ReadCalibrationSection, nullptr,
     Of(RecordId::Calibration)},
}};

namespace {
// Checks that each entry sits at the index equal to its id, so indexing by a ReportSection and
// walking in order agree.
constexpr bool InReportOrder() {
  for (size_t i = 0; i < kReaderSections.size(); ++i)
    if (static_cast<size_t>(kReaderSections[i].id) != i) return false;
  return true;
}
// Reordering the table or the enum without the other stops the build here.
static_assert(InReportOrder(), "the reader walks this table beside the writer's");
}  // namespace

}  // namespace reader
