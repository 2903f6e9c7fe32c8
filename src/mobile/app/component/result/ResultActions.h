#pragma once

class DisplayObject;

// The rules and the moves that the result screens of both device classes share.

/// Whether each façade gets a product of its own, shown on the rose. Else one serves the whole house.
bool proposesPerFacade();

/// Makes `button` raise the summer-comfort level by one, and show only while the country has a higher one.
void makeEnhanceButton(DisplayObject *button);

/// Slides the mailing panel in.
void mailResult();
/// Shows the installer locator, whose way back then leads to the results.
void findInstaller();
