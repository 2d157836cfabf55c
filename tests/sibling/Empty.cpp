// Stands in for a sibling module of an older version, which has none of the entries.
