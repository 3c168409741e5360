-- Neovim's built-in client with trevlin lsp as the language server of the .bas file open: it
-- lists the document's symbols and jumps to a definition. Run headless by neovim_test.sh, which
-- sets TREVLIN and TREVLIN_RESULT; each line of the result file is one fact seen, and the last is
-- "done".
local result = io.open(os.getenv('TREVLIN_RESULT'), 'w')
local function say(text)
  result:write(text, '\n')
  result:flush()
end
local function finish(text)
  say(text)
  result:close()
  vim.cmd('qall!')
end

local initialized = false
local client = vim.lsp.start_client({
  name = 'trevlin',
  cmd = { os.getenv('TREVLIN'), 'lsp' },
  root_dir = vim.fn.getcwd(),
  on_init = function() initialized = true end,
})
if not client then finish('no client') end
vim.lsp.buf_attach_client(0, client)
if not vim.wait(5000, function() return initialized end, 10) then finish('not initialized') end

-- The outline, as :lua vim.lsp.buf.document_symbol() puts it in the quickfix list.
vim.lsp.buf.document_symbol()
if not vim.wait(5000, function() return #vim.fn.getqflist() > 0 end, 10) then
  finish('no symbols')
end
for _, item in ipairs(vim.fn.getqflist()) do
  say('symbol ' .. item.lnum .. ' ' .. item.text)
end
vim.cmd('cclose')

-- Helpers.Twice on line 7: go to its definition in the other file.
vim.api.nvim_win_set_cursor(0, { 7, 14 })
vim.lsp.buf.definition()
local arrived = vim.wait(5000, function()
  return vim.fn.expand('%:t') == 'Helpers.bas'
end, 10)
if not arrived then finish('no jump') end
local cursor = vim.api.nvim_win_get_cursor(0)
say('definition ' .. vim.fn.expand('%:t') .. ' ' .. cursor[1] .. ' ' .. cursor[2])
finish('done')
