/*
 * Converts the app's typed event parameters to the platform's form, in the order given, and sends
 * them with the event name.
 */
#include "shell_base/analytics/EventLoggerProxy.h"

#include <fmt/format.h>

#include "platform/analytics/Analytics.h"

namespace zolt {

// The type decides which value field is read; the others hold just their defaults. A parameter
// built from the int32_t 5 was widened by its constructor, so it takes the LONG case and passes on
// longValue 5.
platform::AnalyticsParameter EventLoggerProxy::Parameter::Convert() const {
  switch (type) {
    case Type::LONG:
      return {name, longValue};
    case Type::DOUBLE:
      return {name, doubleValue};
    default:
      return {name, stringValue};
  }
}

std::string EventLoggerProxy::Parameter::ToString() const {
  switch (type) {
    case Type::LONG:
      return fmt::format("    {0} :: {1}", name, longValue);
    case Type::DOUBLE:
      return fmt::format("    {0} :: {1}", name, doubleValue);
    default:
      return "    " + name + " :: " + stringValue;
  }
}

void EventLoggerProxy::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  std::vector<platform::AnalyticsParameter> converted;
  converted.reserve(parameters.size());
  for (const auto& p : parameters) converted.push_back(p.Convert());
  platform::Analytics::LogEvent(name, converted);
}

void EventLoggerProxy::SetUserProperty(const std::string& name, const std::string& value) {
  platform::Analytics::SetUserProperty(name, value);
}

}  // namespace zolt
