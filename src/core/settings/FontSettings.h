/*
 * Groups the number font's pictures into one record, which outside code reads through Instance()
 * and a visitor walks by name.
 */
#pragma once
// The digit and symbol pictures of the number font.
#include "core/PictureRef.h"

namespace zv {

struct FontSettings {
  PictureRef FontNumber0, FontNumber1, FontNumber2, FontNumber3, FontNumber4;
  PictureRef FontNumber5, FontNumber6, FontNumber7, FontNumber8, FontNumber9;
  PictureRef FontSymbolDollar, FontSymbolPlus;

  static const FontSettings& Instance();

  // Self is deduced, so the same list serves const and mutable records. A picture field added
  // above but not here is never passed to the visitor.
  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("FontNumber0", s.FontNumber0);
    v("FontNumber1", s.FontNumber1);
    v("FontNumber2", s.FontNumber2);
    v("FontNumber3", s.FontNumber3);
    v("FontNumber4", s.FontNumber4);
    v("FontNumber5", s.FontNumber5);
    v("FontNumber6", s.FontNumber6);
    v("FontNumber7", s.FontNumber7);
    v("FontNumber8", s.FontNumber8);
    v("FontNumber9", s.FontNumber9);
    v("FontSymbolDollar", s.FontSymbolDollar);
    v("FontSymbolPlus", s.FontSymbolPlus);
  }
};

}  // namespace zv
