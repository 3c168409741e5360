// Every host contract in one include, for the core and the adapters.
#pragma once

#include "host/addin_server.h"
#include "host/code_module.h"
#include "host/command_bars.h"
#include "host/control_ids.h"
#include "host/controls.h"
#include "host/document_site.h"
#include "host/message_box.h"
#include "host/registration.h"
#include "host/system.h"
#include "host/tree_view.h"
#include "host/variant.h"
#include "host/vb_component.h"
#include "host/vb_project.h"
#include "host/vbe.h"
#include "host/window.h"
