#pragma once

#include "platform/system/Text.h"
#include "services/reference/Source.h"

/// The asset groups as the server's own function lists them. Raises when that fails.
void LoadAssetGroups(TStringList& list, TSource source = TSource::Active, char separator = '|');

/// False after a failure, which is shown.
bool AssetGroupExists(int assetGroupId);
