#include "platform/kvgear/Dxtl.h"

void TdxTreeList::SaveSetUpToIni(std::string_view, std::string_view) const {}
void TdxTreeList::LoadSetUpToIni(std::string_view, std::string_view) {}
void TdxTreeList::KvPrint(std::string_view, std::string_view, std::string_view) {}
void TdxTreeList::KvPrintPrv(std::string_view, std::string_view, std::string_view) {}
void TdxTreeList::KvPrintSetUp() {}
void TdxTreeList::SaveAllToFile() {}
