VERSION 5.00
Begin {C62A69F0-16DC-11CE-9E98-00AA00574A4F} frmExpense
   Caption         =   "New expense"
   ClientHeight    =   3015
   ClientLeft      =   120
   ClientTop       =   465
   ClientWidth     =   4560
   OleObjectBlob   =   "frmExpense.frx":0000
   StartUpPosition =   1  'CenterOwner
End
Attribute VB_Name = "frmExpense"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
' Entry form for one expense: date, category, amount and description.
Option Explicit

Private mCancelled As Boolean
Private mExpense As clsExpense

Public Property Get Cancelled() As Boolean
    Cancelled = mCancelled
End Property

Public Property Get Expense() As clsExpense
    Set Expense = mExpense
End Property

Private Sub UserForm_Initialize()
    Dim c As BudgetCategory

    For c = bcHousing To bcSavings
        cboCategory.AddItem CategoryName(c)
    Next c
    cboCategory.ListIndex = 0
    txtDate.Value = Format$(Date, "yyyy-mm-dd")
    mCancelled = True
End Sub

Private Sub cmdOK_Click()
    If Not IsNumeric(txtAmount.Value) Then
        MsgBox "Please enter an amount.", vbExclamation, APP_TITLE
        txtAmount.SetFocus
        Exit Sub
    End If

    Set mExpense = New clsExpense
    mExpense.BookedOn = CDate(txtDate.Value)
    mExpense.Category = bcHousing + cboCategory.ListIndex
    mExpense.Amount = CCur(txtAmount.Value)
    mExpense.Description = txtDescription.Value
    mCancelled = False
    Me.Hide
End Sub

Private Sub cmdCancel_Click()
    Me.Hide
End Sub

' Closing with the window's X counts as Cancel, and keeps the form for the caller to read.
Private Sub UserForm_QueryClose(Cancel As Integer, CloseMode As Integer)
    If CloseMode = vbFormControlMenu Then
        Cancel = True
        Me.Hide
    End If
End Sub
