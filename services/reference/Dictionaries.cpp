#include "services/reference/Dictionaries.h"

#include "platform/system/Numbers.h"

std::string TIntDictionary::GetCaption(int, int value) const {
    return IntToStr(value);
}

TIntDictionary& GetIntDictionary() {
    static TIntDictionary dictionary;
    return dictionary;
}
