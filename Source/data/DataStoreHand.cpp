/*
 * A new hand starts with one default-constructed expedition in its list.
 */
#include "Source/data/DataStoreHand.h"

#include "Source/Card.h"
#include "Source/EvaluationResult.h"

DataStoreHand::DataStoreHand() : expeditions(1) {}
