#pragma once
// The server records (server_records.h) as JSON text and back, without the JSON library in the
// header. Every record there can be written and read; other records link to nothing.
//
// Reading is forgiving in the two ways the server's answers need: a JSON number read into a text
// field becomes its decimal text, and a text read into a whole-number field becomes that number
// (0 when the text is empty or no number). A null member keeps the field's start value, like a
// missing one.

#include <string>
#include <string_view>

namespace hemline::game {

// The record as compact JSON, its members in field order.
template <class T>
std::string WriteServerJson(const T& record);

// Fills `record` from a payload text. False, with the reason in `error`, when the text is not JSON
// or a member cannot fit its field even after the two conversions. A "null" payload leaves every
// field at its start value and succeeds.
template <class T>
bool ReadServerJson(std::string_view text, T& record, std::string* error = nullptr);

}  // namespace hemline::game
