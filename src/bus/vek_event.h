#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace vek_detail {
// Writes the error for a body that is absent or of another type than the observer expects.
void ReportBodyMismatch(std::string_view eventName, const std::any& body,
                        const std::type_info& wanted);
}  // namespace vek_detail

// An event as observers receive it: a name and an optional body of any type.
class IVekEvent {
 public:
  virtual ~IVekEvent() = default;
  virtual const std::string& Name() const = 0;
  virtual const std::any& Body() const = 0;
  virtual void SetBody(std::any body) = 0;
};

class VekEvent : public IVekEvent {
 public:
  explicit VekEvent(std::string name, std::any body = {})
      : _name(std::move(name)), _body(std::move(body)) {}

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::any& Body() const override { return _body; }
  void SetBody(std::any body) override { _body = std::move(body); }

 private:
  std::string _name;
  std::any _body;
};

// Reads an event's body back as T. A body that is absent or of another type is reported as an
// error in the log and reads as empty, so a mistaken firer never crashes an observer.
template <typename T>
std::optional<T> ReadBody(const IVekEvent& event) {
  if (const T* value = std::any_cast<T>(&event.Body())) return *value;
  vek_detail::ReportBodyMismatch(event.Name(), event.Body(), typeid(T));
  return std::nullopt;
}
