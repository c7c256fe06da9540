// A text with marks where values go, as the game's texts are written down: each %d (a number)
// or %s (a text) stands for the next value, in order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The form with each %d or %s replaced by the next of values, in order; a mark without a value
// left is kept as it is.
std::string filledForm(std::string_view form, std::initializer_list<std::string_view> values);
