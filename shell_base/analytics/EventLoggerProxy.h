#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsParameter.h"

namespace zolt {

// The one road by which the app's own loggers send custom analytics events.
class EventLoggerProxy {
 public:
  struct Parameter {
    enum class Type { STRING = 0, LONG = 1, DOUBLE = 2 };

    Parameter(std::string n, std::string v) : name(std::move(n)), stringValue(std::move(v)), type(Type::STRING) {}
    Parameter(std::string n, const char* v) : Parameter(std::move(n), std::string(v)) {}
    Parameter(std::string n, int64_t v) : name(std::move(n)), longValue(v), type(Type::LONG) {}
    Parameter(std::string n, int32_t v) : Parameter(std::move(n), static_cast<int64_t>(v)) {}
    Parameter(std::string n, double v) : name(std::move(n)), doubleValue(v), type(Type::DOUBLE) {}

    platform::AnalyticsParameter Convert() const;
    // "    name :: value", for logs.
    std::string ToString() const;

    std::string name;
    std::string stringValue;
    int64_t longValue = 0;
    double doubleValue = 0;
    Type type;
  };

  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  // User properties go to the service directly; this only forwards.
  static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace zolt
