/*
 * Logs why an event body could not be read, with a separate message for an absent body, whose
 * std::any would only give void as its type.
 */
#include "bus/vek_event.h"

#include "engine/core/log.h"

namespace vek_detail {

void ReportBodyMismatch(std::string_view eventName, const std::any& body,
                        const std::type_info& wanted) {
  if (!body.has_value()) {
    engine::Log::Error("Event [{}] has no body; its observer expects {}", eventName, wanted.name());
  } else {
    engine::Log::Error("Event [{}] carries a body of type {}; its observer expects {}", eventName,
                       body.type().name(), wanted.name());
  }
}

}  // namespace vek_detail
