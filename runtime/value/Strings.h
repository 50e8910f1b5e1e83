// String operations of the language. Storage is UTF-8; every index and length counts UTF-16 code units
// (one per Latin, Greek or Cyrillic letter, two for characters outside the Basic Multilingual Plane).
#pragma once

#include <string>
#include <vector>

namespace rt::str {

std::u16string toU16(const std::string& utf8);
std::string fromU16(const std::u16string& u16);
void appendUtf8(std::string& out, char32_t cp);  // one code point, encoded

int length(const std::string& s);
std::string charAt(const std::string& s, double index);        // "" outside the string
double charCodeAt(const std::string& s, double index);         // NaN outside the string
std::string substr(const std::string& s, double start, double len = 1e300);
std::string substring(const std::string& s, double start, double end = 1e300);
std::string slice(const std::string& s, double start, double end = 1e300);
int indexOf(const std::string& s, const std::string& needle, double from = 0);
int lastIndexOf(const std::string& s, const std::string& needle, double from = 1e300);
std::vector<std::string> split(const std::string& s, const std::string& sep);  // "" splits into units
std::string replace(const std::string& s, const std::string& what, const std::string& with);  // first only
std::string replaceAll(const std::string& s, const std::string& what, const std::string& with);
std::string toUpperCase(const std::string& s);  // Latin with diacritics, Greek, Cyrillic
std::string toLowerCase(const std::string& s);
std::string fromCharCode(const std::vector<double>& codes);
std::string fromCharCode(double code);
int compareUnits(const std::string& a, const std::string& b);  // <0, 0, >0 by UTF-16 units

double parseInt(const std::string& s, int radix = 0);
double parseFloat(const std::string& s);
std::string toFixed(double d, int digits);

}  // namespace rt::str
