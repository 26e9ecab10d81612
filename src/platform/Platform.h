#pragma once
// The platform layer, our stand-in for the mobile engine. Other folders include only this header.
#include "platform/App.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/HostCalls.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SequenceScheduler.h"
#include "platform/Time.h"
