#pragma once
// Building a machine: a context with its memory areas, the PPU and APU, trace
// files and host callbacks, reset to the console's post-boot state, and taken
// apart again (with the battery save). It stands above the units it assembles.

#include "core/context.h"

QVContext* qv_context_create(const QVConfig* config);
void qv_context_destroy(QVContext* ctx);
void qv_context_reset(QVContext* ctx, bool full);
// Installs the host callbacks; the first battery loader installed loads battery
// RAM and the clock at once.
void qv_set_platform_callbacks(QVContext* ctx, const QVPlatformCallbacks* table);
const uint32_t* qv_get_framebuffer(QVContext* ctx);
