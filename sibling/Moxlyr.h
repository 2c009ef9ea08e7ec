// Everything the sibling run-time package offers, in one include.
#pragma once

#include "sibling/MoxCurrency.h"
#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "sibling/MoxText.h"
#include "sibling/MoxTypes.h"
#include "sibling/Moxlyr_rs_cal.h"
#include "sibling/Moxlyr_rs_calc.h"
#include "sibling/Moxlyr_rs_db.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_financials.h"
#include "sibling/Moxlyr_rs_globals.h"
#include "sibling/Moxlyr_rs_math.h"
#include "sibling/MoxComplex.h"
#include "sibling/MoxMath.h"
