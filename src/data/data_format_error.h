#pragma once

#include <stdexcept>

// Raised when stored bytes or text do not decode into the value asked for: a broken record
// stream, a value of another type, JSON of the wrong shape.
class DataFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
