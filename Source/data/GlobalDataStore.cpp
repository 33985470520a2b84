#include "Source/data/GlobalDataStore.h"

DataStore GlobalDataStore::ds;
engine::Event<> GlobalDataStore::OnDataStoreChanged;
