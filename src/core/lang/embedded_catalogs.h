#pragma once

#include <span>
#include <string_view>

namespace korvalen::lang {

// A compiled catalog (.mo bytes) that the build put into the program, and its language.
struct EmbeddedCatalog {
    std::string_view language;
    std::span<const unsigned char> mo;
};

// Made by the build from po/*.po (cmake/embed_catalogs.cmake).
extern const std::span<const EmbeddedCatalog> kEmbeddedCatalogs;

}  // namespace korvalen::lang
