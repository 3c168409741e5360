Attribute VB_Name = "modScratch"
