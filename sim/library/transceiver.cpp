// The transceiver's diagnostic data.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

// Answers the diagnostic queries of a port's transceiver, which only ports with a fiber connector
// support. The parsed values come from a table of typical readings, each of which the state can
// override under the port's "transceiver" node. The status of a reading follows from its value and
// its limits unless the state names one.
constexpr uint32_t kRawDataSize = 256;

// Ties a key in the state to the field it fills. The typical reading also supplies the four
// limits, which the state cannot change.
struct Sensor {
    const char* key;
    DMIMeasurement ParsedTransceiverDMIData::*field;
    DMIMeasurement typical;
};

// In degrees Celsius, volts, milliamperes and milliwatts.
constexpr Sensor kSensors[] = {
    {"temperature",
     &ParsedTransceiverDMIData::Temperature,
     {.Value = 36.5F, .HighAlarm = 78, .LowAlarm = -13, .HighWarning = 73, .LowWarning = -8}},
    {"voltage",
     &ParsedTransceiverDMIData::Voltage,
     {.Value = 3.31F, .HighAlarm = 3.7F, .LowAlarm = 2.9F, .HighWarning = 3.6F, .LowWarning = 3}},
    {"txBias",
     &ParsedTransceiverDMIData::TxBias,
     {.Value = 7.42F, .HighAlarm = 13.2F, .LowAlarm = 4, .HighWarning = 12.6F, .LowWarning = 5}},
    {"txPower",
     &ParsedTransceiverDMIData::TxPower,
     {.Value = 0.5012F, .HighAlarm = 1, .LowAlarm = 0.25F, .HighWarning = 0.8F, .LowWarning = 0.32F}},
    {"rxPower",
     &ParsedTransceiverDMIData::RxPower,
     {.Value = 0.4467F, .HighAlarm = 1, .LowAlarm = 0.01F, .HighWarning = 0.8F, .LowWarning = 0.016F}},
};

bool hasOptics(const Port& port)
{
    return linkProperties(port).Connector == CNA_CONNECTOR_FIBER;
}

// The limits themselves still count as inside. For the typical temperature limits, 73 is normal,
// 75 a high warning and 79 a high alarm.
uint32_t verdictOn(const DMIMeasurement& measured)
{
    if (measured.Value > measured.HighWarning)
        return measured.Value > measured.HighAlarm ? CNA_DMI_HIGH_ALARM : CNA_DMI_HIGH_WARNING;
    if (measured.Value < measured.LowWarning)
        return measured.Value < measured.LowAlarm ? CNA_DMI_LOW_ALARM : CNA_DMI_LOW_WARNING;
    return CNA_DMI_NORMAL;
}

// Takes the typical reading by value, so the table stays as it is.
DMIMeasurement measure(const Node& sensor, DMIMeasurement measured)
{
    measured.Value = static_cast<float>(sensor.get<double>("value", measured.Value));
    // Must follow the line above, since the default verdict is reached from the value just read.
    measured.Status = static_cast<uint8_t>(sensor.get("status", verdictOn(measured)));
    return measured;
}

} // namespace

CNA_STATUS cnaGetDMIDiagTestCaps(CNA_PORT_HANDLE handle, DMIDiagTestCaps* capabilities)
{
    return Call(__func__).needs(capabilities).onPort(handle, [&](const Port& port) {
        capabilities->support = hasOptics(port) ? 1 : 0;
    });
}

CNA_STATUS cnaGetTransceiverDMIData(CNA_PORT_HANDLE handle, uint32_t* length, uint8_t* buffer)
{
    return Call(__func__).needs(length, buffer).onPort(handle, [&](const Port& port) {
        if (!hasOptics(port))
            return CNA_STATUS_NOT_SUPPORTED;
        // On entry the length is the room in the buffer, on success the number of bytes written. A
        // buffer that is too small is left untouched.
        if (*length < kRawDataSize)
            return CNA_STATUS_BUFFER_TOO_SMALL;
        // Nothing interprets the raw data, so only its size is modelled.
        std::fill_n(buffer, kRawDataSize, 0);
        *length = kRawDataSize;
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetParsedTransceiverDMIData(CNA_PORT_HANDLE handle, RawTransceiverDMIData* raw,
                                          ParsedTransceiverDMIData* parsed)
{
    return Call(__func__).needs(raw, parsed).onPort(handle, [&](const Port& port) {
        if (!hasOptics(port))
            return CNA_STATUS_NOT_SUPPORTED;
        // A sensor without a node of its own reports its typical value.
        for (const Sensor& sensor : kSensors)
            parsed->*sensor.field = measure(port["transceiver"][sensor.key], sensor.typical);
        return CNA_STATUS_SUCCESS;
    });
}
